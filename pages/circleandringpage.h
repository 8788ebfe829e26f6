#pragma once

#include "widgets/page.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace numerilo {

// Two calculators side by side: the area and length of a circle from its
// radius, and the area of a ring from its two radii. Each result label gets
// a fixed prefix and the value; nothing needs arming.
class CircleAndRingPage : public Page
{
    Q_OBJECT
public:
    explicit CircleAndRingPage(QWidget *parent = nullptr);

    QList<PageAction> actions() override;

    void CrugSActExecute();
    void KoltsoSActExecute();

    QFrame *Bevel3;
    QLabel *Label149, *Label133, *Image23, *Label146;
    QLineEdit *Edit24;
    QLabel *Label147, *Label134, *Image24, *Label148;
    QPushButton *SpeedButton17;
    QLabel *Label150, *Label151, *Image25, *Label154;
    QLineEdit *Edit25;
    QLabel *Label155;
    QLineEdit *Edit26;
    QPushButton *SpeedButton18;
    QLabel *Label156;
};

} // namespace numerilo
