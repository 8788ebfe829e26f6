#pragma once

#include "widgets/page.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace numerilo {

class RadioGroup;

// Sine, cosine, tangent or cotangent of a whole number of degrees, shown with
// four decimals after a full stop whatever the locale.
class TrigonometryPage : public Page
{
    Q_OBJECT
public:
    explicit TrigonometryPage(QWidget *parent = nullptr);

    QList<PageAction> actions() override;

    void SinCosTgCtgActExecute();

    QLabel *Label117, *Label118;
    QLineEdit *Edit15, *Edit16;
    RadioGroup *RadioGroup1;
    QPushButton *SpeedButton13;
};

} // namespace numerilo
