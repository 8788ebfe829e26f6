#pragma once

#include "widgets/page.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace numerilo {

// A general triangle: its area three ways (from a side and its height, from
// two sides and the angle between them, by Heron's formula) and its half
// perimeter, each armed by its own check box over shared side boxes; and,
// beyond the bevel, its area from the sides with the radius of the
// circumscribed or of the inscribed circle, always enabled.
class TriangleAndCirclePage : public Page
{
    Q_OBJECT
public:
    explicit TriangleAndCirclePage(QWidget *parent = nullptr);

    QList<PageAction> actions() override;

    void CheckBox6Click();
    void CheckBox7Click();
    void CheckBox8Click();
    void CheckBox9Click();
    void Triug1ActExecute();
    void Triug2ActExecute();
    void Triug3ActExecute();
    void PoluperimetrActExecute();
    void TriugVkruguActExecute();
    void TriugVokrugKrugaActExecute();

    // Left: the triangle and its four calculations.
    QLabel *Image6;
    QLabel *Label84, *Label85, *Label86, *Label87, *Label88, *Label89, *Label90;
    QLabel *Label103, *Label104, *Label105, *Label106, *Label107, *Label108;
    QLabel *Label109, *Label110, *Label111, *Label112;
    QLabel *Label113, *Label114, *Label115, *Label7;
    QLabel *Image17, *Image18, *Image19, *Image20;
    QLineEdit *Edit10, *Edit11, *Edit12, *Edit13, *Edit14;
    QPushButton *SpeedButton9, *SpeedButton10, *SpeedButton11, *SpeedButton12;
    QCheckBox *CheckBox6, *CheckBox7, *CheckBox8, *CheckBox9;

    // Right: the triangle with its circles.
    QFrame *Bevel2;
    QLabel *Image21, *Label126, *Label127;
    QLineEdit *Edit22;
    QPushButton *SpeedButton15;
    QLabel *Image7, *Label141, *Label137, *Label139, *Label143, *Label144;
    QLabel *Image22, *Label131, *Label130;
    QLineEdit *Edit23;
    QPushButton *SpeedButton16;
    QLabel *Image8, *Label142, *Label138, *Label140, *Label145;
};

} // namespace numerilo
