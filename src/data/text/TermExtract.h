#pragma once

#include "shell/Prelude.h"

// Glossary mark-up in localised texts: <term>Burn</term>, or <term=Burn>burning</term> where the shown word differs
// from the name of the Term row. Terms are shown in bold and explained in a glossary under the text.
namespace Velmora::TermExtract {

// Keys of the Term table, in the order in which the terms were met.
using TermSet = OrderedSet<int32_t>;

// s with its terms in bold. Their keys are added to the set, when one is given.
std::string ExtractTerm(std::string_view s, TermSet* set = nullptr);
std::string ExtractTerm(std::string_view s, TermSet& set);

// Adds the key of the Term row named term, in any letter case, and gives str with "<term=term>" turned into "<b>".
// An unknown term is logged and leaves str as it is.
std::string FindTerm(std::string_view str, const std::string& term, TermSet& set);

// Forgets which words named which terms, and which texts were found malformed, for a Term table loaded anew.
void ForgetTerms();

// The glossary: one "<b>name</b>:desc" line for each term of the set, or of the text.
std::string CombineTermDesc(const TermSet& set);
std::string CombineTermDesc(std::string_view s);

// s with its terms in bold; termsDesc gets their glossary.
std::string ExtractAndCombineTermDesc(std::string_view s, std::string& termsDesc);

} // namespace Velmora::TermExtract
