/*
 * Binds the tables of emitters, bullets, beams, area effects and melee effects, and cuts the cells
 * that hold two numbers into vectors. These rows have no Init: a pair cell stays text until its
 * getter is called, so a malformed one is reported then and not at loading. Emitter offsets are
 * split at & and read anew on every call, while melee pairs are split at * and can be kept in the
 * row. Both go through Hundredths, which applies the scale.
 */
#include "data/rows/ProjectileRows.h"

#include "data/csv/CsvCells.h"
#include "data/csv/CsvColumns.h"

namespace Velmora {

namespace {

// The cast comes before the division, so that 150 gives 1.5 and not 1.
float Hundredths(std::string_view part)
{
    return static_cast<float>(CsvCells::ParseInt(part)) / 100;
}

} // namespace

void CsvEmitter::Bind(CsvColumns& columns)
{
    columns.Add("tid", tid);
    columns.Add("name", name);
    columns.Add("type", type);
    columns.Add("shape", shape);
    columns.Add("mode", mode);
    columns.Add("size", size);
    columns.Add("radius", radius);
    columns.Add("group", group);
    columns.Add("count", count);
    columns.Add("delay", delay);
    columns.Add("projectile_default", projectile_default);
    columns.Add("attacklogic", attacklogic);
    columns.Add("attack_buffid", attack_buffid);
    columns.Add("intersection", intersection);
    columns.Add("maxangle", maxangle);
    columns.Add("projectile_orlpos", projectile_orlpos);
    // The getter, capitalised, gives the vector; the column of the same name in lower case holds
    // its text.
    columns.ReadOnly({"Projectile_orlpos"});
}

// The cell 150&-50 gives (1.5, -0.5). An empty cell means no offset and is not logged.
Vector2 CsvEmitter::Projectile_orlpos() const
{
    if (projectile_orlpos.empty())
        return {};
    // Asked for every volley, so the cell is cut in place.
    const std::string_view cell = projectile_orlpos;
    // A wrong number of separators is only logged, and the method still returns what it can: 150
    // gives (1.5, 0), and 150&20&7 gives (1.5, 0.2) without the third number.
    if (std::ranges::count(cell, '&') != 1)
        Log::Error("error csv data {}  projectile_orlpos = {}", tid, cell);
    const size_t cut = cell.find('&');
    if (cut == std::string_view::npos)
        return {Hundredths(cell), 0};
    const std::string_view rest = cell.substr(cut + 1);
    // When there is no second &, find returns npos and substr takes all of the rest.
    return {Hundredths(cell.substr(0, cut)), Hundredths(rest.substr(0, rest.find('&')))};
}

void CsvProjectile::Bind(CsvColumns& columns)
{
    columns.Add("tid", tid);
    columns.Add("name", name);
    columns.Add("GuidedType", GuidedType);
    columns.Add("move", move);
    columns.Add("hit_not_unit", hit_not_unit);
    columns.Add("hit_unit", hit_unit);
    columns.Add("duration", duration);
    columns.Add("scattering_id", scattering_id);
    columns.Add("scattering_count", scattering_count);
    columns.Add("reflection_count", reflection_count);
    columns.Add("chain_count", chain_count);
    columns.Add("charge_interval", charge_interval);
    columns.Add("charge_type", charge_type);
    columns.Add("chargeresult", chargeresult);
    columns.Add("radiusaddspeed", radiusaddspeed);
    columns.Add("penetrate_count", penetrate_count);
    columns.Add("rotation_speed", rotation_speed);
    columns.Add("areaeffect_id", areaeffect_id);
    columns.Add("scale_adjust", scale_adjust);
}

void CsvBulletEffect::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("size", size);
}

void CsvBeam::Bind(CsvColumns& columns)
{
    columns.Add("tid", tid);
    columns.Add("type", type);
    columns.Add("width", width);
    columns.Add("interval", interval);
    columns.Add("res", res);
}

void CsvAreaEffect::Bind(CsvColumns& columns)
{
    columns.Add("tid", tid);
    columns.Add("name", name);
    columns.Add("func", func);
    columns.Add("res", res);
    columns.Add("change_layer", change_layer);
}

void CsvMeleeEffect::Bind(CsvColumns& columns)
{
    columns.Add("MeleeSkillID", MeleeSkillID);
    columns.Add("hit_sprite_file", hit_sprite_file);
    columns.Add("exit_rectangle", exit_rectangle);
    columns.Add("particle_calDamage_time", particle_calDamage_time);
    columns.Add("hit_particle_name", hit_particle_name);
    columns.Add("particle_start_radius", particle_start_radius);
    columns.Add("particle_radius_addspeed", particle_radius_addspeed);
    columns.Add("particle_emission_start_count", particle_emission_start_count);
    columns.Add("particle_count_addspeed", particle_count_addspeed);
    columns.Add("particle_startsize", particle_startsize);
    columns.Add("startsize_addspeed", startsize_addspeed);
    columns.Add("startlifetime", startlifetime);
    columns.Add("startlifetime_addspeed", startlifetime_addspeed);
    // These four are worked out by Pair from text columns bound above.
    columns.ReadOnly(
        {"GetParticle_startsize", "GetStartPartsize_addspeed", "Getstartlifetime", "Getstartlifetime_addspeed"});
}

// For 120*80 the result is (1.2, 0.8). The method is const but writes to cache, which works
// because the caches are mutable; each getter must pass the cache that belongs to its own cell, or
// two cells would share a value.
Vector2 CsvMeleeEffect::Pair(const std::string& cell, Vector2& cache) const
{
    // A new cache holds -1 in x, so this test fails until a pair has been stored.
    if (cache.x > 0)
        return cache;
    const std::vector<std::string_view> parts = CsvCells::Split(cell, '*');
    // Only too few parts are refused; parts after the second are ignored.
    if (parts.size() < 2) {
        Log::Info("error  string {} , skillid = {}", cell, MeleeSkillID);
        Fail("melee effect {}: \"{}\" is not a pair", MeleeSkillID, cell);
    }
    // Both parts are parsed before the assignment, so a part that throws leaves the cache as it
    // was.
    cache = {Hundredths(parts[0]), Hundredths(parts[1])};
    return cache;
}

} // namespace Velmora
