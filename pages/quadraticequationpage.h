#pragma once

#include "widgets/page.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace numerilo {

// The quadratic equation a x^2 + b x + c = 0: the discriminant and, when it is
// not negative, the two real roots, each as an expression text beside the
// picture of its formula. Armed by CheckBox2.
class QuadraticEquationPage : public Page
{
    Q_OBJECT
public:
    explicit QuadraticEquationPage(QWidget *parent = nullptr);

    QList<PageAction> actions() override;

    void CheckBox2Click();
    void UravnenActExecute();

    QCheckBox *CheckBox2;
    QLabel *Image13, *Image14, *Image15, *Image16;
    QLabel *Label1, *Label2, *Label22;
    QLabel *Label123, *Label124, *Label125;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QLabel *Label5, *Label20, *Label21;
    QPushButton *SpeedButton2;
};

} // namespace numerilo
