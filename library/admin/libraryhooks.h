#pragma once
// Editors the library page opens that live in other libraries: the library
// item editor and the extract editor. The program installs them at start-up;
// without one the command does nothing.

#include <functional>

class QWidget;
class TAppSession;
class TContentExtract;
class TContentFile;

namespace TLibraryPageHooks {
// Runs the item editor modally on the file (and its default extract); it writes no database.
using FileEditor = std::function<void(TContentFile *file, TAppSession *session, QWidget *parent)>;
// Runs the extract editor modally on the extract; it writes no database.
using ExtractEditor = std::function<void(TContentExtract *extract, TAppSession *session, QWidget *parent)>;
void setFileEditor(FileEditor editor);
void setExtractEditor(ExtractEditor editor);
bool editFile(TContentFile *file, TAppSession *session, QWidget *parent);
bool editExtract(TContentExtract *extract, TAppSession *session, QWidget *parent);
bool hasFileEditor();
bool hasExtractEditor();
}
