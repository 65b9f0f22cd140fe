/*
 * Keeps one callable per editor in function-local statics built on first use, so an editor can be
 * installed without regard to static initialisation order between source files. editFile and
 * editExtract forward their arguments unchanged and return whether an editor was installed, not
 * whether the user changed anything.
 */
#include "library/admin/libraryhooks.h"

namespace {
TLibraryPageHooks::FileEditor &fileEditor()
{
    static TLibraryPageHooks::FileEditor editor;
    return editor;
}
TLibraryPageHooks::ExtractEditor &extractEditor()
{
    static TLibraryPageHooks::ExtractEditor editor;
    return editor;
}
} // namespace

namespace TLibraryPageHooks {
void setFileEditor(FileEditor editor) { fileEditor() = std::move(editor); }
void setExtractEditor(ExtractEditor editor) { extractEditor() = std::move(editor); }
bool hasFileEditor() { return bool(fileEditor()); }
bool hasExtractEditor() { return bool(extractEditor()); }

bool editFile(TContentFile *file, TAppSession *session, QWidget *parent)
{
    if (!fileEditor())
        return false;
    fileEditor()(file, session, parent);
    return true;
}

bool editExtract(TContentExtract *extract, TAppSession *session, QWidget *parent)
{
    if (!extractEditor())
        return false;
    extractEditor()(extract, session, parent);
    return true;
}
} // namespace TLibraryPageHooks
