#include "exact/number.h"

namespace numerilo::exact {

Number::Number(const mpq_class &rational)
{
    if (rational != 0)
        m_terms.push_back({rational, 1});
}

bool Number::isRational() const
{
    return !m_timesPi && (m_terms.empty() || (m_terms.size() == 1 && m_terms[0].radicand == 1));
}

mpq_class Number::rational() const
{
    return m_terms.empty() ? mpq_class(0) : m_terms[0].coefficient;
}

QString text(const Exact &) { return {}; }

} // namespace numerilo::exact
