#pragma once
// The examiner's own pages and picture: DEFAULT.HTM, TEST.HTM and LOGO.GIF. The
// examiner registers the table at start-up: RegisterResourceTable(examiner_resources).

#include "embedded.h"

namespace rizuzu {

extern const EmbeddedFile examiner_resources[];

}  // namespace rizuzu
