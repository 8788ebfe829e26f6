#pragma once

#include "widgets/page.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace numerilo {

// The area of a trapezoid from its bases a, b and its height h, written as an
// expression text, beside a general and a right trapezoid lettered with the
// same quantities. Armed by CheckBox1.
class TrapezoidPage : public Page
{
    Q_OBJECT
public:
    explicit TrapezoidPage(QWidget *parent = nullptr);

    QList<PageAction> actions() override;

    void CheckBox1Click();
    void TrapeciaActExecute();

    QLabel *Image4, *Image5, *Image12;
    QLabel *Label3;
    QLabel *Label74, *Label75, *Label76, *Label77, *Label78, *Label79;
    QLabel *Label80, *Label81, *Label82;
    QLabel *Label83;
    QLineEdit *Edit7, *Edit8, *Edit9;
    QPushButton *SpeedButton8;
    QCheckBox *CheckBox1;
};

} // namespace numerilo
