#pragma once

#include "widgets/page.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace numerilo {

// Three calculators in columns: the volume of any cone from its base area,
// the volume and lateral surface of a right circular cone, and the volume and
// lateral surface of a truncated cone, whose two buttons share the radii.
// Each result label gets a fixed prefix and the value; nothing needs arming.
class ConePage : public Page
{
    Q_OBJECT
public:
    explicit ConePage(QWidget *parent = nullptr);

    QList<PageAction> actions() override;

    void KonusVActExecute();
    void KonusPrymojVSActExecute();
    void KonusSrezVActExecute();
    void KonusSrezSActExecute();

    QFrame *Bevel4;
    QLabel *Label159, *Image26, *Label160, *Label164, *Label165;
    QLineEdit *Edit27;
    QLabel *Label166;
    QLineEdit *Edit28;
    QLabel *Label167;
    QPushButton *SpeedButton19;

    QLabel *Label157, *Image27, *Label168, *Label173, *Image28, *Label178;
    QLineEdit *Edit29;
    QLabel *Label179;
    QLineEdit *Edit30;
    QLabel *Label180, *Label181;
    QPushButton *SpeedButton20;

    QFrame *Bevel5;
    QLabel *Label158, *Image29, *Label182, *Label183, *Image30, *Label185;
    QLineEdit *Edit31;
    QLabel *Label186;
    QLineEdit *Edit32;
    QLabel *Label187;
    QLineEdit *Edit33;
    QLabel *Label188;
    QLineEdit *Edit34;
    QLabel *Label189, *Label190;
    QPushButton *SpeedButton21, *SpeedButton22;
};

} // namespace numerilo
