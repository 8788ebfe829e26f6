#pragma once

#include "widgets/page.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace numerilo {

// A whole number in Arabic digits written as a Roman numeral.
class RomanNumeralsPage : public Page
{
    Q_OBJECT
public:
    explicit RomanNumeralsPage(QWidget *parent = nullptr);

    QList<PageAction> actions() override;

    void ArabVRimActExecute();

    QLabel *Label119;
    QLineEdit *Edit17, *Edit18;
    QPushButton *SpeedButton14;
};

} // namespace numerilo
