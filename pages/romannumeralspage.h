#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace numerilo {

// A whole number in Arabic digits written as a Roman numeral.
class RomanNumeralsPage : public QWidget
{
    Q_OBJECT
public:
    explicit RomanNumeralsPage(QWidget *parent = nullptr);

    void ArabVRimActExecute();

    QLabel *Label119;
    QLineEdit *Edit17, *Edit18;
    QPushButton *SpeedButton14;
};

} // namespace numerilo
