#pragma once

namespace numerilo {

struct BoundCalculation;
struct RunRecord;

// The results of a calculation as the page shows them, from its runs.

// Gives each result control of `bound` its role: a screen reader names it
// "<role>: <result>" while it shows one. A result box that changes its text
// by other means (typing, "Обновить") loses its exact form.
void speakResults(const BoundCalculation &bound);

// Writes what the run showed into its controls, in their order: each text (a
// label fitted to it), and as tooltip and accessible description its exact
// form, "Точно: 2√3", and what the numbers say where they make no figure or
// contradict each other; neither when it has none.
void showResults(const RunRecord &record, const BoundCalculation &bound);

} // namespace numerilo
