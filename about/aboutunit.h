#pragma once

#include "widgets/closewhenidle.h"

#include <QDialog>

class QFrame;
class QLabel;
class QListWidget;
class QToolButton;

namespace numerilo {

// The About window: the picture with the product title, the counter and the
// credits laid over it, and below it the home-page and mail links, the year
// and the acknowledgements. Made once and hidden between showings; what the
// year's animation reveals stays revealed.
class TAboutForm : public QDialog
{
    Q_OBJECT
public:
    static constexpr char HomePageAddress[] = "www.numerilo.org";
    static constexpr char ContactMailAddress[] = "author@numerilo.org";
    static constexpr char AuthorName[] = "И. Иванов";
    static constexpr char PicturePath[] = ":/about/about.jpg";

    // A picture that cannot be read is left out; the window works without it.
    explicit TAboutForm(QWidget *parent = nullptr,
                        const QString &picturePath = QString::fromLatin1(PicturePath));

    // Shows the window centred over `owner`, modal to it, and returns at once.
    void showModallyOver(QWidget *owner);

    // The link Label2Click hands to the desktop.
    static QString mailLink();

    void SpeedButton1Click();
    void Label1Click();
    void Label2Click();
    void Label6Click();

    QLabel *Image1;
    QLabel *Label7, *Label8, *Label9, *Label10, *Label11, *Label12;
    QFrame *Panel1;
    QLabel *Label3, *Label1, *Label6, *Label4, *Label2, *Label5;
    QListWidget *ListBox1;
    QToolButton *SpeedButton1;

    // A close request (the button, the title bar, Escape) or the application's
    // quit made while the year is counting takes effect when the outermost
    // animation has finished.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createPictureLabels();
    void createPanel();
    void placePictureAndPanel();

    // Decoded when the window is first shown, not with the main window.
    QString m_picturePath;
    bool m_pictureRead = false;
    CloseWhenIdle m_closeWhenIdle;
};

} // namespace numerilo
