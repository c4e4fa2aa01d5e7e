#pragma once
#include "framework/base_object.hpp"

class QVSpriteString;

/// A badge with a number, for the corner of a button. It shows nothing until it gets a positive one.
class UIO_NotificationCircle final : public QVBaseObject {
public:
    void InitNotificationCircle(QVBaseObject* obj, int inVal);
    /// Zero and less change nothing.
    void SetValue(int inVal);

private:
    Ref<QVBaseObject> _stNotification;
    Ref<QVSpriteString> _numDisplay;
};
