#pragma once
// Responses from a CSV file, one row per candidate and question:
//   candidate,question,grade,max[,response]
// so that the item statistics can be checked on any data set (a spreadsheet, another
// system's export). A first row whose grade is not a number is taken as a header.
// Fields may be quoted as spreadsheets write them ("a,b", "say ""hi"""). Rows of one
// candidate make one attempt, in the order candidates first appear. An empty response
// field means none was recorded.

#include <string>
#include <string_view>
#include <vector>

#include "itemstats.h"

namespace itemstats {

// False with "line N: reason" in *error on the first row that cannot be read.
bool ReadResponsesCsv(std::string_view text, std::vector<TAttemptRecord>& attempts,
                      std::string* error);

}  // namespace itemstats
