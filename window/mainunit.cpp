#include "window/mainunit.h"

#include "about/aboutunit.h"
#include "pages/circleandringpage.h"
#include "pages/conepage.h"
#include "pages/powerpage.h"
#include "pages/quadraticequationpage.h"
#include "pages/romannumeralspage.h"
#include "pages/trapezoidpage.h"
#include "pages/triangleandcirclepage.h"
#include "pages/trianglepage.h"
#include "pages/trigonometrypage.h"
#include "solution/solutionform.h"
#include "widgets/calculationrun.h"
#include "widgets/entryfilter.h"
#include "widgets/messages.h"
#include "widgets/pagecontrols.h"
#include "widgets/palettecolours.h"
#include "widgets/solutionsteps.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>

#include <functional>

namespace numerilo {

namespace {

constexpr QSize kClientSize(688, 434);
constexpr QRect kPanel1Geometry(0, 0, 688, 33);
constexpr QRect kPageControl1Geometry(0, 33, 688, 383);
constexpr QRect kPageControl2Geometry(0, 0, 680, 355);
constexpr QRect kStatusBar1Geometry(0, 416, 688, 18);
constexpr QRect kProgressBar1LayoutGeometry(0, 418, 113, 15);
constexpr int kStatusPanelWidth = 100;
constexpr QRect kExactLabelGeometry(kStatusPanelWidth + 4, 0, 580, 18);
constexpr int kEditBoxCount = 34;

// Places a page control's pages as the layout tables expect: 4 pixels in from
// the sides and the bottom, 24 below the top (under the tabs), so that a page
// of a 688 x 383 control is 680 x 355, whatever the desktop style draws.
class PageControlStyle : public QProxyStyle
{
public:
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override
    {
        if (element == SE_TabWidgetTabContents && widget)
            return widget->rect().adjusted(4, 24, -4, -4);
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Numerilo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(windowFont());
    paintInButtonFace(this);

    createMenu();
    createFrame();
    createPages();
    createActions();
    installEntryFilters(this);
    // The client area has a fixed size; the window is that plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FormCreate();
    AboutForm = new TAboutForm(this);
}

void TForm1::createMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    setMenuBar(MainMenu1);

    File1 = MainMenu1->addMenu(QStringLiteral("Окно"));
    File1->setObjectName(QStringLiteral("File1"));
    N5 = File1->addAction(QStringLiteral("Решение"), this, &TForm1::N5Click);
    N5->setObjectName(QStringLiteral("N5"));
    N5->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    N3 = File1->addAction(QStringLiteral("Обновить"), this, &TForm1::N3Click);
    N3->setObjectName(QStringLiteral("N3"));
    N4 = File1->addAction(QStringLiteral("Выход"), this, &TForm1::N4Click);
    N4->setObjectName(QStringLiteral("N4"));

    N1 = MainMenu1->addMenu(QStringLiteral("Помощь"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = N1->addAction(QStringLiteral("О программе"), this, &TForm1::N2Click);
    N2->setObjectName(QStringLiteral("N2"));
}

void TForm1::createFrame()
{
    auto *client = new QWidget(this);
    client->setFixedSize(kClientSize);
    setCentralWidget(client);

    Panel1 = new QLabel(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(kPanel1Geometry);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAlignment(Qt::AlignCenter);

    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(kPageControl1Geometry);

    StatusBar1 = new QStatusBar(client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(kStatusBar1Geometry);

    ProgressBar1 = new QProgressBar(client);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(kProgressBar1LayoutGeometry);
    ProgressBar1->hide();

    ExactLabel = new QLabel(StatusBar1);
    ExactLabel->setObjectName(QStringLiteral("ExactLabel"));
    ExactLabel->setGeometry(kExactLabelGeometry);
    ExactLabel->setTextFormat(Qt::PlainText);
    // A screen reader says the line as the description of this name.
    ExactLabel->setAccessibleName(QStringLiteral("Точное значение"));

    m_runner = std::make_unique<CalculationRunner>(this, ProgressBar1);
    m_solutionSteps = std::make_unique<SolutionSteps>();
    m_runner->setRunEndListener([this](QAction *action, const CalculationRunner::RunEnd &end) {
        m_exactLines.insert(m_actionPages.value(action), end.exactLine);
        showExactLine();
        m_solutionSteps->record(m_actionButtons.value(action), end.results, end.error);
        showSolution();
    });
}

TForm1::~TForm1() = default;

template<class Page>
Page *TForm1::addPage(QTabWidget *control, const char *name, const char *caption,
                      void (TForm1::*shownHandler)())
{
    // Made inside the window, so that its labels fit their captions in the
    // window's font.
    auto *page = new Page(control);
    page->setObjectName(QString::fromLatin1(name));
    control->addTab(page, QString::fromUtf8(caption));
    m_shownHandlers.insert(page, shownHandler);
    return page;
}

void TForm1::createPages()
{
    // In the tab order of each page control.
    TabSheet1 = quadraticEquationPage = addPage<QuadraticEquationPage>(
        PageControl1, "TabSheet1", "Квадратное уравнение", &TForm1::TabSheet1Show);
    TabSheet2 = powerPage = addPage<PowerPage>(PageControl1, "TabSheet2", "Возведение в степень",
                                               &TForm1::TabSheet2Show);
    TabSheet3 = addPage<QWidget>(PageControl1, "TabSheet3", "Планиметрия", &TForm1::TabSheet3Show);
    TabSheet8 = romanNumeralsPage = addPage<RomanNumeralsPage>(
        PageControl1, "TabSheet8", "Преобразование", &TForm1::TabSheet8Show);

    PageControl2 = new QTabWidget(TabSheet3);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->setGeometry(kPageControl2Geometry);
    TabSheet4 = trianglePage
        = addPage<TrianglePage>(PageControl2, "TabSheet4", "Треугольник", &TForm1::TabSheet4Show);
    TabSheet5 = trapezoidPage
        = addPage<TrapezoidPage>(PageControl2, "TabSheet5", "Трапеция", &TForm1::TabSheet5Show);
    TabSheet6 = triangleAndCirclePage = addPage<TriangleAndCirclePage>(
        PageControl2, "TabSheet6", "Треугольник и круг", &TForm1::TabSheet6Show);
    TabSheet9 = circleAndRingPage = addPage<CircleAndRingPage>(
        PageControl2, "TabSheet9", "Круг и кольцо", &TForm1::TabSheet9Show);
    TabSheet10 = conePage
        = addPage<ConePage>(PageControl2, "TabSheet10", "Конус", &TForm1::TabSheet10Show);
    TabSheet7 = trigonometryPage = addPage<TrigonometryPage>(
        PageControl2, "TabSheet7", "Cos, Sin,...", &TForm1::TabSheet7Show);

    PageControl1->setCurrentWidget(TabSheet3);
    PageControl2->setCurrentWidget(TabSheet6);

    auto *pageStyle = new PageControlStyle;
    pageStyle->setParent(this);
    for (QTabWidget *control : {PageControl1, PageControl2}) {
        control->setStyle(pageStyle);
        connect(control, &QTabWidget::currentChanged, this, [this, control](int index) {
            // A page hidden behind another comes into view later, with its holder.
            if (control->isVisible() && index >= 0)
                pageCameIntoView(control->widget(index));
        });
    }
}

void TForm1::createActions()
{
    struct ActionRow
    {
        QAction *TForm1::*member;
        const char *name;
        const char *category;
        const char *caption;
        QAbstractButton *button; // the page's button that triggers it
        std::function<void()> handler;
    };
    const ActionRow rows[] = {
        {&TForm1::SpryamougAct, "SpryamougAct", "Triugolnik", "SpryamougAct",
         trianglePage->SpeedButton4,
         std::bind_front(&TrianglePage::SpryamougActExecute, trianglePage)},
        {&TForm1::TeorPifagoraAct, "TeorPifagoraAct", "Triugolnik", "TeorPifagoraAct",
         trianglePage->SpeedButton5,
         std::bind_front(&TrianglePage::TeorPifagoraActExecute, trianglePage)},
        {&TForm1::SravnostAct, "SravnostAct", "Triugolnik", "SravnostAct",
         trianglePage->SpeedButton6,
         std::bind_front(&TrianglePage::SravnostActExecute, trianglePage)},
        {&TForm1::HravnostorAct, "HravnostorAct", "Triugolnik", "HravnostorAct",
         trianglePage->SpeedButton7,
         std::bind_front(&TrianglePage::HravnostorActExecute, trianglePage)},
        {&TForm1::TrapeciaAct, "TrapeciaAct", "Trapecia", "TrapeciaAct",
         trapezoidPage->SpeedButton8,
         std::bind_front(&TrapezoidPage::TrapeciaActExecute, trapezoidPage)},
        {&TForm1::Triug1Act, "Triug1Act", "TriugIKrug", "Triug1Act",
         triangleAndCirclePage->SpeedButton9,
         std::bind_front(&TriangleAndCirclePage::Triug1ActExecute, triangleAndCirclePage)},
        {&TForm1::Triug3Act, "Triug3Act", "TriugIKrug", "Triug3Act",
         triangleAndCirclePage->SpeedButton11,
         std::bind_front(&TriangleAndCirclePage::Triug3ActExecute, triangleAndCirclePage)},
        {&TForm1::Triug2Act, "Triug2Act", "TriugIKrug", "Triug2Act",
         triangleAndCirclePage->SpeedButton10,
         std::bind_front(&TriangleAndCirclePage::Triug2ActExecute, triangleAndCirclePage)},
        {&TForm1::SinCosTgCtgAct, "SinCosTgCtgAct", "SCTCt", "SinCosTgCtgAct",
         trigonometryPage->SpeedButton13,
         std::bind_front(&TrigonometryPage::SinCosTgCtgActExecute, trigonometryPage)},
        {&TForm1::ArabVRimAct, "ArabVRimAct", "Arab", "ArabVRimAct",
         romanNumeralsPage->SpeedButton14,
         std::bind_front(&RomanNumeralsPage::ArabVRimActExecute, romanNumeralsPage)},
        {&TForm1::StepenAct, "StepenAct", "Stepen", "StepenAct", powerPage->SpeedButton3,
         std::bind_front(&PowerPage::StepenActExecute, powerPage)},
        {&TForm1::PoluperimetrAct, "PoluperimetrAct", "TriugIKrug", "PoluperimetrAct",
         triangleAndCirclePage->SpeedButton12,
         std::bind_front(&TriangleAndCirclePage::PoluperimetrActExecute, triangleAndCirclePage)},
        {&TForm1::TriugVkruguAct, "TriugVkruguAct", "TriugIKrug", "TriugVkruguAct",
         triangleAndCirclePage->SpeedButton15,
         std::bind_front(&TriangleAndCirclePage::TriugVkruguActExecute, triangleAndCirclePage)},
        {&TForm1::TriugVokrugKrugaAct, "TriugVokrugKrugaAct", "TriugIKrug", "TriugVokrugKrugaAct",
         triangleAndCirclePage->SpeedButton16,
         std::bind_front(&TriangleAndCirclePage::TriugVokrugKrugaActExecute,
                         triangleAndCirclePage)},
        {&TForm1::CrugSAct, "CrugSAct", "Crug", "CrugSAct", circleAndRingPage->SpeedButton17,
         std::bind_front(&CircleAndRingPage::CrugSActExecute, circleAndRingPage)},
        {&TForm1::KoltsoSAct, "KoltsoSAct", "Crug", "KoltsoSAct", circleAndRingPage->SpeedButton18,
         std::bind_front(&CircleAndRingPage::KoltsoSActExecute, circleAndRingPage)},
        {&TForm1::KonusVAct, "KonusVAct", "Konus", "KonusVAct", conePage->SpeedButton19,
         std::bind_front(&ConePage::KonusVActExecute, conePage)},
        {&TForm1::KonusPrymojVSAct, "KonusPrymojVSAct", "Konus", "KonusPrymojVSAct",
         conePage->SpeedButton20, std::bind_front(&ConePage::KonusPrymojVSActExecute, conePage)},
        {&TForm1::KonusSrezVAct, "KonusSrezVAct", "Konus", "V", conePage->SpeedButton21,
         std::bind_front(&ConePage::KonusSrezVActExecute, conePage)},
        {&TForm1::KonusSrezSAct, "KonusSrezSAct", "Konus", "S", conePage->SpeedButton22,
         std::bind_front(&ConePage::KonusSrezSActExecute, conePage)},
        {&TForm1::UravnenAct, "UravnenAct", "Uravneniye", "UravnenAct",
         quadraticEquationPage->SpeedButton2,
         std::bind_front(&QuadraticEquationPage::UravnenActExecute, quadraticEquationPage)},
    };
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    for (const ActionRow &row : rows) {
        auto *action = new QAction(QString::fromLatin1(row.caption), ActionList1);
        action->setObjectName(QString::fromLatin1(row.name));
        action->setProperty("category", QString::fromLatin1(row.category));
        this->*row.member = action;
        if (row.button) {
            bindButton(row.button, action);
            m_actionPages.insert(action, row.button->parentWidget());
            m_actionButtons.insert(action, row.button);
        }
        if (row.handler)
            m_runner->bind(action, row.handler);
    }
}

void TForm1::FormCreate()
{
    ProgressBar1->setParent(StatusBar1);
    ProgressBar1->setValue(0);
    ProgressBar1->move(0, 2);
    const int height = StatusBar1->height() - ProgressBar1->y();
    const int width = kStatusPanelWidth - ProgressBar1->x();
    ProgressBar1->resize(width, height);
    ProgressBar1->show();
}

void TForm1::setSectionTitle(const QString &title) { Panel1->setText(title); }

void TForm1::TabSheet1Show() { setSectionTitle(QStringLiteral("Квадратное уравнение")); }
void TForm1::TabSheet2Show() { setSectionTitle(QStringLiteral("Возведение числа в степень")); }
void TForm1::TabSheet3Show() { setSectionTitle(QStringLiteral("Планиметрия/Треугольник")); }
void TForm1::TabSheet4Show() { setSectionTitle(QStringLiteral("Планиметрия/Треугольник")); }
void TForm1::TabSheet5Show() { setSectionTitle(QStringLiteral("Планиметрия/Трапеция")); }
void TForm1::TabSheet6Show() { setSectionTitle(QStringLiteral("Планиметрия/Треугольник и круг")); }
void TForm1::TabSheet7Show()
{
    setSectionTitle(QStringLiteral("Планиметрия/Вычисление cos, sin, tg, ctg"));
}
void TForm1::TabSheet8Show()
{
    setSectionTitle(QStringLiteral("Преобразование арабских цифр в римские"));
}
void TForm1::TabSheet9Show() { setSectionTitle(QStringLiteral("Планиметрия/Круг и кольцо")); }
void TForm1::TabSheet10Show() { setSectionTitle(QStringLiteral("Планиметрия/Конус")); }

void TForm1::pageCameIntoView(QWidget *page)
{
    if (const auto handler = m_shownHandlers.value(page))
        (this->*handler)();
    if (auto *inner = page->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly))
        pageCameIntoView(inner->currentWidget());
    showExactLine();
    showSolution();
}

QWidget *TForm1::pageInView() const
{
    QWidget *page = PageControl1->currentWidget();
    while (auto *inner = page->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly))
        page = inner->currentWidget();
    return page;
}

void TForm1::showExactLine()
{
    const QString line = m_exactLines.value(pageInView());
    if (line == ExactLabel->text())
        return;
    ExactLabel->setText(line);
    // The bar may cut a long line; the tooltip holds it whole.
    ExactLabel->setToolTip(line);
    ExactLabel->setAccessibleDescription(line);
}

void TForm1::showSolution()
{
    // Built only while it is seen; "Решение" builds it as it opens.
    if (!SolutionForm1 || !SolutionForm1->isVisible())
        return;
    QWidget *page = pageInView();
    SolutionForm1->setSolution({Panel1->text(), page, m_solutionSteps->of(page)});
}

void TForm1::N2Click() { AboutForm->showModallyOver(this); }

void TForm1::N3Click()
{
    for (int i = 1; i <= kEditBoxCount; ++i) {
        if (auto *box = findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(i)))
            box->clear();
    }
    m_exactLines.clear();
    showExactLine();
    m_solutionSteps->clear();
    showSolution();
}

void TForm1::N4Click() { close(); }

void TForm1::N5Click()
{
    if (!SolutionForm1)
        SolutionForm1 = new SolutionForm(this);
    // First opened beside the main window, where both fit on the screen.
    if (!SolutionForm1->testAttribute(Qt::WA_Moved)) {
        const QRect screenArea = screen()->availableGeometry();
        const QRect frame = frameGeometry();
        const int x = qMin(frame.right() + 1, screenArea.right() - SolutionForm1->width());
        SolutionForm1->move(qMax(screenArea.left(), x), frame.top());
    }
    SolutionForm1->show();
    SolutionForm1->raise();
    SolutionForm1->activateWindow();
    showSolution();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    const QRect screenArea = screen()->availableGeometry();
    move(screenArea.center() - rect().center());
    pageCameIntoView(PageControl1->currentWidget());
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!m_runner->mayClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

} // namespace numerilo
