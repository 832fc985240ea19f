/* The interface between the authoring program's Import and Export Wizard and the
 * libraries that offer its actions. A plug-in is any shared library in the program's
 * plug-in folder (beside the program in a build tree, lib/<triplet>/rizuzu/plugins once
 * installed) that exports the six functions below with C linkage.
 *
 * Plug-ins are built from this repository or against this header with the same
 * compiler, C++ standard library and Qt 6 as the host: the schema handed over is the
 * host's own rizuzu::TExam, and pages are QWidget objects.
 *
 * Handles
 *   A "window handle" (Parent, Page) is a QWidget*. CreatePageExt returns the page's
 *   QWidget* as its handle; GetPageExt returns the same QWidget* when the handle is
 *   one of the plug-in's live pages, else null. The host only moves and sizes it.
 *
 * Strings and icons
 *   A plug-in carries its own strings and icons as Qt resources, registered when the
 *   library is loaded, under a folder named after the library file (its name without
 *   a leading "lib" and without ".so"):
 *     :/plugins/<name>/strings.txt   UTF-8, one string a line: the number, a TAB, the text
 *     :/plugins/<name>/<IconID>.png  the icon of an action
 *   The host reads NameID and DescriptionID from strings.txt. An action whose name is
 *   missing or empty is not listed.
 *
 * Notification callback
 *   The host hands over a function pointer and its user data in CreatePageExt. The
 *   plug-in calls Callback(CallbackData, Page, Code, Data) on the host's UI thread:
 *     0  options step: the page's input is complete            Data: null
 *     1  options step: the page's input is not complete        Data: null
 *     1  job: a status text           Data: zero-terminated UTF-8, at most 255 bytes
 *     2  job: the progress maximum    Data: const int32_t*
 *     3  job: the progress position   Data: const int32_t*  (the host repaints)
 *     4  job: the schema has changed  Data: null            (the host refills its views)
 *     5  job: finished, a report text Data: as for code 1
 *
 * Help
 *   A page names the topic of the host's manual that explains its format by setting
 *   the dynamic property "HelpTopic" (an int) on its QWidget: F1 anywhere on the page
 *   opens that topic. The host's numbers: 134 import from a text file, 135 import from a
 *   schema, 136 import GIFT, 137 import Aiken, 138 export GIFT, 139 import QTI, 140
 *   export QTI. A page may also offer a link to it by sending itself an F1 key press.
 *
 * Lifetime
 *   Objects a plug-in adds to the schema (items with virtual functions) outlive the
 *   page, so a plug-in library is never really unloaded: link plug-ins with
 *   -Wl,-z,nodelete (rizuzu_add_plugin in CMake does it) and the host loads them with
 *   QLibrary::PreventUnloadHint once it makes a page. (To list the actions the host
 *   loads every library of the folder and unloads it again; nothing may be created
 *   then.) Build plug-ins with hidden visibility so that only these six functions are
 *   exported.
 */
#pragma once

#include <stdint.h>

#if defined(__GNUC__)
#define RIZUZU_PLUGIN_EXPORT __attribute__((visibility("default")))
#else
#define RIZUZU_PLUGIN_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Three 16-bit numbers, no padding: 6 bytes. All zero for an index without a page. */
typedef struct TExtInfo {
  uint16_t NameID;
  uint16_t DescriptionID;
  uint16_t IconID;
} TExtInfo;

typedef void (*TExtCallback)(void* CallbackData, void* Page, int32_t Code, const void* Data);

/* Names of the exports, for the host's symbol look-up. */
#define RIZUZU_PLUGIN_GETEXTCOUNT "GetExtCount"
#define RIZUZU_PLUGIN_GETEXTINFO "GetExtInfo"
#define RIZUZU_PLUGIN_CREATEPAGEEXT "CreatePageExt"
#define RIZUZU_PLUGIN_GETPAGEEXT "GetPageExt"
#define RIZUZU_PLUGIN_EXTSTART "ExtStart"
#define RIZUZU_PLUGIN_DESTROYPAGEEXT "DestroyPageExt"

typedef int32_t (*TGetExtCount)(void);
typedef void (*TGetExtInfo)(TExtInfo* Info, int32_t Index);
/* Exam is a rizuzu::TExam*; returns the new page's handle, or null for an unknown index. */
typedef void* (*TCreatePageExt)(void* Parent, int32_t Index, void* Exam,
                                TExtCallback CallbackCode, void* CallbackData);
typedef void* (*TGetPageExt)(void* Page);
typedef void (*TExtStart)(void* Page);
typedef void (*TDestroyPageExt)(void* Page);

/* What a plug-in defines. */
RIZUZU_PLUGIN_EXPORT int32_t GetExtCount(void);
RIZUZU_PLUGIN_EXPORT void GetExtInfo(TExtInfo* Info, int32_t Index);
RIZUZU_PLUGIN_EXPORT void* CreatePageExt(void* Parent, int32_t Index, void* Exam,
                                         TExtCallback CallbackCode, void* CallbackData);
RIZUZU_PLUGIN_EXPORT void* GetPageExt(void* Page);
RIZUZU_PLUGIN_EXPORT void ExtStart(void* Page);
RIZUZU_PLUGIN_EXPORT void DestroyPageExt(void* Page);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(sizeof(TExtInfo) == 6, "TExtInfo is three 16-bit fields without padding");
#endif
