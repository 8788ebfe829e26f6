#pragma once

#include <QObject>

class QLabel;
class QLineEdit;
class QPushButton;
class TForm1;

// A whole number in Arabic digits written as a Roman numeral.
class RomanNumeralsPage : public QObject
{
public:
    explicit RomanNumeralsPage(TForm1 &form);

    void ArabVRimActExecute();

    QLabel *Label119;
    QLineEdit *Edit17, *Edit18;
    QPushButton *SpeedButton14;
};
