#pragma once

#include "widgets/page.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace numerilo {

// Two groups side by side, each armed by its own check box: the right
// triangle's area and hypotenuse from the legs a and b (CheckBox4), and the
// equilateral triangle's area and height from the side a (CheckBox5). Each
// result is written as an expression text into its label.
class TrianglePage : public Page
{
    Q_OBJECT
public:
    explicit TrianglePage(QWidget *parent = nullptr);

    QList<PageAction> actions() override;

    void CheckBox4Click();
    void CheckBox5Click();
    void SpryamougActExecute();
    void TeorPifagoraActExecute();
    void SravnostActExecute();
    void HravnostorActExecute();

    QFrame *Bevel1;
    QLabel *Image1, *Image2, *Image3, *Image9, *Image10, *Image11;
    QLabel *Label34, *Label39, *Label44, *Label45, *Label54, *Label61, *Label67;
    QLabel *Label4, *Label8, *Label9, *Label10;
    QLabel *Label38, *Label53, *Label68, *Label69;
    QLineEdit *Edit4, *Edit5, *Edit6;
    QPushButton *SpeedButton4, *SpeedButton5, *SpeedButton6, *SpeedButton7;
    QCheckBox *CheckBox4, *CheckBox5;
};

} // namespace numerilo
