#pragma once

#include "widgets/page.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace numerilo {

// A number A raised to a real power n; the value alone goes into the result
// box, whose row appears with the first run. Armed by CheckBox3.
class PowerPage : public Page
{
    Q_OBJECT
public:
    explicit PowerPage(QWidget *parent = nullptr);

    QList<PageAction> actions() override;

    void CheckBox3Click();
    void StepenActExecute();

    QCheckBox *CheckBox3;
    QLabel *Label31, *Label32;
    QLabel *Label120, *Label121;
    QLineEdit *Edit19, *Edit20;
    QPushButton *SpeedButton3;
    QLabel *Label33, *Label122;
    QLineEdit *Edit21;
};

} // namespace numerilo
