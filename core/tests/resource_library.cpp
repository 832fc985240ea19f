// A shared library with a resource table of its own, for LoadHtmlResource with a
// library. The text holds a zero byte: only what comes before it counts.
#include "embedded.h"

namespace {
const unsigned char note[] = {'b', 'e', 'f', 'o', 'r', 'e', 0, 'a', 'f', 't', 'e', 'r'};
}

extern "C" const rizuzu::EmbeddedFile rizuzu_resource_table[] = {
    {"NOTE.HTML", note, sizeof note},
    {nullptr, nullptr, 0},
};
