/*
 * Gathers the registration calls of the separate editors, so a caller needs one function and none
 * of their headers.
 */
#include "library/editors/referenceeditors.h"

#include "library/editors/editorchords.h"
#include "library/editors/editorcomposers.h"
#include "library/editors/editorconcepts.h"
#include "library/editors/editorscales.h"
#include "library/editors/editorterms.h"

void registerReferenceEditors()
{
    registerScaleEditor();
    registerChordEditor();
    registerConceptEditor();
    registerTermEditor();
    registerComposerEditor();
}
