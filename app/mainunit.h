#pragma once

#include <QHash>
#include <QMainWindow>

#include <functional>

class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QStatusBar;
class QTabWidget;
class PowerPage;
class QuadraticEquationPage;
class RomanNumeralsPage;
class TrigonometryPage;

// The main window: a section title, two levels of tabbed pages, a status bar
// holding the busy indicator's bar, the menu, and the actions that the pages'
// compute buttons run. Every action runs through runCalculation(): busy
// indicator, then the page's handler (read, compute, write); a CalcError from
// any step ends the run and goes to the error report. Controls carry their
// designer names as objectName.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // Runs a compute handler as one calculation. A close request made while
    // any run is under way takes effect when the outermost run has finished.
    void runCalculation(const std::function<void()> &handler);
    // Makes `action` run `handler` as a calculation.
    void bindAction(QAction *action, std::function<void()> handler);
    // A click on `button` triggers `action`; a button without a caption of its
    // own shows the action's.
    static void bindButton(QAbstractButton *button, QAction *action);

    void FormCreate();
    void TabSheet1Show();
    void TabSheet2Show();
    void TabSheet3Show();
    void TabSheet4Show();
    void TabSheet5Show();
    void TabSheet6Show();
    void TabSheet7Show();
    void TabSheet8Show();
    void TabSheet9Show();
    void TabSheet10Show();
    void N2Click();
    void N3Click();
    void N4Click();

    QLabel *Panel1;
    QTabWidget *PageControl1;
    QTabWidget *PageControl2;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5;
    QWidget *TabSheet6, *TabSheet7, *TabSheet8, *TabSheet9, *TabSheet10;
    QStatusBar *StatusBar1;
    QProgressBar *ProgressBar1;

    QMenuBar *MainMenu1;
    QMenu *File1, *N1;
    QAction *N2, *N3, *N4;

    QObject *ActionList1;
    QAction *SpryamougAct, *TeorPifagoraAct, *SravnostAct, *HravnostorAct, *TrapeciaAct;
    QAction *Triug1Act, *Triug3Act, *Triug2Act, *SinCosTgCtgAct, *ArabVRimAct, *StepenAct;
    QAction *PoluperimetrAct, *TriugVkruguAct, *TriugVokrugKrugaAct, *CrugSAct, *KoltsoSAct;
    QAction *KonusVAct, *KonusPrymojVSAct, *KonusSrezVAct, *KonusSrezSAct, *UravnenAct;

    // The pages' controls and handlers, each page on its tab sheet.
    QuadraticEquationPage *quadraticEquationPage;
    PowerPage *powerPage;
    TrigonometryPage *trigonometryPage;
    RomanNumeralsPage *romanNumeralsPage;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createFrame();
    void createPages();
    void createMenu();
    void createActions();
    void fillPages();
    void setSectionTitle(const QString &title);
    // Runs the shown handler of a page that came into view, then that of the
    // selected sub-page it holds, if any: the title names the page in front.
    void pageCameIntoView(QWidget *page);

    QHash<QWidget *, void (TForm1::*)()> m_shownHandlers;
    int m_runDepth = 0;
    bool m_closeRequested = false;
    bool m_shownBefore = false;
};
