/*
 * Builds the badge's sprite and number only when the first positive value arrives, and after that
 * only rewrites the digits.
 */
#include "menu/widgets/notification_circle.hpp"

#include "data/code_names.hpp"
#include "menu/layout.hpp"

using namespace layout;

void UIO_NotificationCircle::InitNotificationCircle(QVBaseObject* obj, int inVal) {
    object().setParent(&obj->object());
    SetValue(inVal);
}

void UIO_NotificationCircle::SetValue(int inVal) {
    if (inVal <= 0) return;
    if (!_stNotification) {
        // 100 still takes the ordinary circle; 101 is the first value to take the wide one.
        _stNotification =
            &addSprite(*_uiScreen, *this,
                       inVal <= 100 ? names::sprite("gNotificationCircle") : names::sprite("gNotificationCircleWide"));
        _numDisplay = &addText(*_uiScreen, *_stNotification, "numDisplay", "", centred(subHeading()), {0.f, 0.f, -1.f});
    }
    // Runs for the first value too, because the text is created empty.
    _numDisplay->SetDigitSequence(static_cast<float>(inVal), BRAXOAssets::font_subHeading, white, 0, 9999);
}
