/*
 * Passes requests for button images on to TButtonImages and registers that adapter once.
 */
#include "notation/editor/buttonimageregistry.h"

#include "widgets/forms.h"
#include "widgets/buttonimages.h"

#include <QAbstractButton>

namespace {

class TButtonImageRegistry : public IButtonImageRegistry {
public:
    bool applyButtonImage(QAbstractButton* button, const QString& name) override
    {
        if (!button)
            return false;
        const QIcon icon = TButtonImages::instance()->icon(name);
        // A name without an icon returns false and leaves the button untouched.
        if (icon.isNull())
            return false;
        TButtonImages::instance()->applyToButton(button, name);
        return true;
    }

    void applyButtonBoxImages(QDialogButtonBox* box) override { TButtonImages::instance()->applyToButtonBox(box); }
};

} // namespace

void installButtonImageRegistry()
{
    // Static, because the registry keeps this pointer after the function returns.
    static TButtonImageRegistry registry;
    if (!buttonImageRegistry())
        setButtonImageRegistry(&registry);
}
