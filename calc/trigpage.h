#pragma once

#include <QObject>

class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;
class TForm1;

// Sine, cosine, tangent or cotangent of a whole number of degrees, shown with
// four decimals after a full stop whatever the locale.
class TrigonometryPage : public QObject
{
public:
    explicit TrigonometryPage(TForm1 &form);

    void SinCosTgCtgActExecute();

    QLabel *Label117, *Label118;
    QLineEdit *Edit15, *Edit16;
    RadioGroup *RadioGroup1;
    QPushButton *SpeedButton13;
};
