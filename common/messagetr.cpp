/*
 * Makes the Qt-free message table use Qt's translations, looking each English text up in the
 * "Messages" context.
 */
#include "messagetr.h"

#include <QCoreApplication>

#include "messages.h"

namespace rizuzu {

namespace {

std::string Translate(const char* text) {
  return QCoreApplication::translate("Messages", text).toStdString();
}

}  // namespace

void InstallMessageTranslation() { SetMessageTranslator(&Translate); }

}  // namespace rizuzu
