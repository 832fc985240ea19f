#pragma once
// Schemas of any size for the find and analysis tests and benchmarks: every kind of
// markup the page engine reads differently from the source (hidden content, scripts,
// entities, line breaks, collapsed blanks, upper-casing by style), mixed case, and a
// question page with a picture that does not load every so often.

#include "exam.h"

namespace rizuzu::testing {

// questions questions in questions / 50 + 1 categories, four answers each, one help
// item per 100 questions (at least one). With missingPictureEvery > 0, every such
// question shows a picture that is not there, twice on its page and once on its grade
// page, at missingPicture.
void FillGeneratedExam(TExam& exam, int questions, int missingPictureEvery = 0,
                       const std::string& missingPicture = {});

}  // namespace rizuzu::testing
