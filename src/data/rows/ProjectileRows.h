#pragma once

#include "battlefield/BeamType.h"
#include "battlefield/bullets/BulletEnums.h"
#include "battlefield/bullets/EmitterEnums.h"
#include "data/csv/CsvBase.h"

namespace Velmora {

// Emitter.csv: the pattern in which a volley leaves its owner.
class CsvEmitter final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    // Offset of the point of emission, in world units.
    Vector2 Projectile_orlpos() const;

    int32_t tid = 0;
    std::string name;
    EmitterType type{};
    EmitterShape shape{};
    PositionMode mode{};
    float size = 0;
    float radius = 0;
    int32_t group = 0;
    int32_t count = 0;
    float delay = 0;
    int32_t projectile_default = 0;
    int32_t attacklogic = 0;
    std::string attack_buffid;
    int32_t intersection = 0;
    int32_t maxangle = 0;
    std::string projectile_orlpos;
};

// Projectile.csv: how a bullet flies and what it does on a hit.
class CsvProjectile final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    int32_t tid = 0;
    std::string name;
    int32_t GuidedType = 0;
    BulletMoveType move{};
    BulletHitType_NotUnit hit_not_unit{};
    BulletHitType_Unit hit_unit{};
    int32_t duration = 0;
    int32_t scattering_id = 0;
    int32_t scattering_count = 0;
    int32_t reflection_count = 0;
    int32_t chain_count = 0;
    int32_t charge_interval = 0; // milliseconds
    int32_t charge_type = 0;
    BulletChargeResult chargeresult{};
    int32_t radiusaddspeed = 0;
    int32_t penetrate_count = 0;
    int32_t rotation_speed = 0;
    int32_t areaeffect_id = 0;
    int32_t scale_adjust = 0;
};

// BulletEffect.csv: the size of each bullet sprite, by the sprite's name.
class CsvBulletEffect final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    std::string id;
    int32_t size = 0; // collider radius, hundredths of a unit
};

// Beam.csv: the look and the rhythm of a beam.
class CsvBeam final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    int32_t tid = 0;
    BeamType type{};
    int32_t width = 0;    // hundredths of a unit
    int32_t interval = 0; // milliseconds
    std::string res;
};

// AreaEffect.csv: a catalogue of area effects.
class CsvAreaEffect final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    int32_t tid = 0;
    std::string name;
    std::string func;
    std::string res;
    std::string change_layer;
};

// MeleeEffect.csv: the particles of a melee attack.
class CsvMeleeEffect final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    // The pair cells (120*80) divided by 100, as x and y. They throw for a cell that is not two integers. A pair
    // is kept once its x is above 0; one with x at 0 or below is read from its cell again on every call.
    Vector2 GetParticle_startsize() const { return Pair(particle_startsize, m_startSize); }
    Vector2 GetStartPartsize_addspeed() const { return Pair(startsize_addspeed, m_startSizeAddSpeed); }
    Vector2 Getstartlifetime() const { return Pair(startlifetime, m_startLifetime); }
    Vector2 Getstartlifetime_addspeed() const { return Pair(startlifetime_addspeed, m_startLifetimeAddSpeed); }

    std::string MeleeSkillID;
    std::string hit_sprite_file;
    std::string exit_rectangle;
    int32_t particle_calDamage_time = 0; // percent of the duration
    std::string hit_particle_name;
    int32_t particle_start_radius = 0;
    int32_t particle_radius_addspeed = 0;
    int32_t particle_emission_start_count = 0;
    int32_t particle_count_addspeed = 0;
    std::string particle_startsize;
    std::string startsize_addspeed;
    std::string startlifetime;
    std::string startlifetime_addspeed;

private:
    Vector2 Pair(const std::string& cell, Vector2& cache) const;

    mutable Vector2 m_startSize{-1, -1};
    mutable Vector2 m_startSizeAddSpeed{-1, -1};
    mutable Vector2 m_startLifetime{-1, -1};
    mutable Vector2 m_startLifetimeAddSpeed{-1, -1};
};

} // namespace Velmora
