/*
 * Parses each input as three kinds of CSV rows. Remarks are collected but ignored, and a refusal
 * by Base::Error is an accepted result.
 */
#include "Fuzz.h"
#include "data/csv/CsvHelper.h"
#include "data/rows/ActorRows.h"
#include "data/rows/LevelRows.h"
#include "data/rows/NodeRows.h"

using namespace Velmora;

namespace {

template <class Row>
void ReadAs(Fuzz::Input input)
{
    std::vector<CsvRemark> remarks;
    Fuzz::Accepts([&] { CsvHelper::ParseStringCsv<Row>(Fuzz::AsText(input), {}, &remarks); });
}

} // namespace

void Fuzz::Try(Input input)
{
    ReadAs<CsvActor>(input);
    ReadAs<CsvLevel>(input);
    ReadAs<CsvSkillNode>(input);
}
