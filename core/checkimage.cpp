#include "checkimage.h"

#include "exam.h"

namespace rizuzu {

bool LoadPictureLink(const std::string& link, TPicture* picture, TExam* model) { return false; }

}  // namespace rizuzu
