#pragma once

#include "widgets/pagewiring.h"

#include <QHash>
#include <QMainWindow>

#include <memory>
#include <utility>

class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QStatusBar;
class QTabWidget;

namespace numerilo {

class CalculationRunner;
class CircleAndRingPage;
class ConePage;
class PowerPage;
class SolutionForm;
class SolutionSteps;
class QuadraticEquationPage;
class RomanNumeralsPage;
class TAboutForm;
class TrapezoidPage;
class TriangleAndCirclePage;
class TrianglePage;
class TrigonometryPage;

// The main window: a section title, two levels of tabbed pages, a status bar
// holding the busy indicator's bar, the menu, and the actions that the pages'
// compute buttons run. The pages are the tab sheets; each declares its
// actions, input boxes and the boxes "Обновить" empties (PageWiring), and the
// window builds them from that: an action, bound to its page's button and
// handler, runs as a calculation
// (CalculationRunner): busy indicator, then the handler (read, compute,
// write); a CalcError from any step ends the run and goes to the error report.
// Controls carry their designer names as objectName.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate();
    void N2Click();
    void N3Click();
    void N4Click();
    void N5Click();

    QLabel *Panel1;
    QTabWidget *PageControl1;
    QTabWidget *PageControl2;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5;
    QWidget *TabSheet6, *TabSheet7, *TabSheet8, *TabSheet9, *TabSheet10;
    QStatusBar *StatusBar1;
    QProgressBar *ProgressBar1;
    // Right of the bar: the exact forms of the last run of the page in view.
    QLabel *ExactLabel;

    QMenuBar *MainMenu1;
    QMenu *File1, *N1;
    QAction *N2, *N3, *N4, *N5;

    // Holds the pages' compute actions, named as they declare them.
    QObject *ActionList1;

    // The pages that are tab sheets, with their controls and handlers.
    QuadraticEquationPage *quadraticEquationPage;
    PowerPage *powerPage;
    TrigonometryPage *trigonometryPage;
    RomanNumeralsPage *romanNumeralsPage;
    TrianglePage *trianglePage;
    TrapezoidPage *trapezoidPage;
    TriangleAndCirclePage *triangleAndCirclePage;
    CircleAndRingPage *circleAndRingPage;
    ConePage *conePage;

    // Made hidden right after the main window; "О программе" shows it.
    TAboutForm *AboutForm;
    // Made when "Решение" first shows it beside the main window; it follows
    // the page in view.
    SolutionForm *SolutionForm1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createFrame();
    void createPages();
    void createMenu();
    void createActions();
    // Puts a page on `control` under its tab caption; it sets `title` into
    // the section title as it comes into view. A page that declares its
    // wiring gets its filters, its boxes emptied by "Обновить", and its
    // actions once all pages are in.
    template<class Page>
    Page *addPage(QTabWidget *control, const char *name, const char *caption, const char *title);
    void setSectionTitle(const QString &title);
    // Sets the title of a page that came into view, then that of the selected
    // sub-page it holds, if any: the title names the page in front.
    void pageCameIntoView(QWidget *page);
    // The page in front, down to the innermost selected sub-page.
    QWidget *pageInView() const;
    void showExactLine();
    void showSolution();

    QHash<QWidget *, QString> m_sectionTitles;
    // The pages' declared actions, with their pages, until createActions.
    QList<std::pair<QWidget *, PageAction>> m_declaredActions;
    // The boxes "Обновить" empties, in the order of their names' numbers.
    QList<QLineEdit *> m_refreshedBoxes;
    QHash<QAction *, QWidget *> m_actionPages;
    QHash<QAction *, QAbstractButton *> m_actionButtons;
    std::unique_ptr<SolutionSteps> m_solutionSteps;
    // Each page's exact line of its last run.
    QHash<QWidget *, QString> m_exactLines;
    std::unique_ptr<CalculationRunner> m_runner;
    bool m_shownBefore = false;
};

} // namespace numerilo
