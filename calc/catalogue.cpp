/*
 * Gathers the pages declared beside their calculations into one catalogue and answers lookups over
 * it. pages() fixes the tab order once. calculation(), pageOf() and formulaPictures() each walk
 * that list page by page and calculation by calculation, so the first page holding a match wins.
 * actions() puts the same calculations in a fixed order of action ids. A lookup that finds nothing
 * for a name the code itself declares throws std::logic_error.
 */
#include "calc/catalogue.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace numerilo::catalogue {

const QList<const PageDeclaration *> &pages()
{
    // Built on the first call only, which is also when each page function listed here is first
    // called.
    static const QList<const PageDeclaration *> all = {
        &quadraticEquationPage(), &powerPage(), &romanNumeralsPage(),
        &trianglePage(), &trapezoidPage(), &triangleAndCirclePage(),
        &circleAndRingPage(), &conePage(), &trigonometryPage(),
    };
    return all;
}

const QList<const Calculation *> &actions()
{
    static const QList<const Calculation *> all = [] {
        const char *const order[] = {
            "SpryamougAct", "TeorPifagoraAct", "SravnostAct", "HravnostorAct",
            "TrapeciaAct", "Triug1Act", "Triug3Act", "Triug2Act",
            "SinCosTgCtgAct", "ArabVRimAct", "StepenAct", "PoluperimetrAct",
            "TriugVkruguAct", "TriugVokrugKrugaAct", "CrugSAct", "KoltsoSAct",
            "KonusVAct", "KonusPrymojVSAct", "KonusSrezVAct", "KonusSrezSAct",
            "UravnenAct",
        };
        QList<const Calculation *> ordered;
        for (const char *id : order) {
            const Calculation *found = calculation(QString::fromLatin1(id));
            // An id that no page declares throws while the static is being built; the list is then
            // not stored, so the next call tries again.
            if (!found)
                throw std::logic_error(std::string("no calculation ") + id);
            ordered << found;
        }
        return ordered;
    }();
    return all;
}

const Calculation *calculation(QStringView id)
{
    for (const PageDeclaration *page : pages()) {
        for (const Calculation *calculation : page->calculations) {
            // A linear search over every calculation of every page on each call.
            if (id == QLatin1String(calculation->action))
                return calculation;
        }
    }
    return nullptr;
}

const PageDeclaration &pageOf(const Calculation &calculation)
{
    for (const PageDeclaration *page : pages()) {
        // Matched by address, so a copy of a catalogue calculation is on no page and throws.
        if (page->calculations.contains(&calculation))
            return *page;
    }
    throw std::logic_error(std::string("no page holds ") + calculation.action);
}

QList<const FormulaPicture *> formulaPictures()
{
    QList<const FormulaPicture *> pictures;
    for (const PageDeclaration *page : pages()) {
        for (const Calculation *calculation : page->calculations) {
            for (const CalculationFormula &formula : calculation->formulas) {
                for (const FormulaPicture *picture : formula.pictures) {
                    // Comparing pointers drops a picture that several formulas share. The list is
                    // rebuilt on every call, and formulaPicture() searches it linearly.
                    if (!pictures.contains(picture))
                        pictures << picture;
                }
            }
        }
    }
    return pictures;
}

const FormulaPicture &formulaPicture(const char *name)
{
    for (const FormulaPicture *picture : formulaPictures()) {
        if (std::strcmp(picture->name, name) == 0)
            return *picture;
    }
    throw std::logic_error(std::string("no formula picture ") + name);
}

} // namespace numerilo::catalogue
