/*
 * Holds the fixed table of demo tanks and answers questions about its rows. A tank's nation text
 * alone decides whether it belongs to Mir Tankov, and the shared count is taken from the table by
 * that test. Because the intunion rows stand last, the count is also the index of the first of
 * them, which holds only while the table keeps that order.
 */
#include "demo_tanks.h"

namespace vantrel::demo {

const std::vector<DemoTank>& DemoTanks() {
    // Built once, on the first call, and never changed afterwards, so pointers to its elements
    // stay valid until the program exits.
    static const std::vector<DemoTank> tanks = {
        {"ussr", "R45_IS-7", "ИС-7", "IS-7", 2150, 7169},
        {"ussr", "Object_140", "Объект 140", "Object 140", 1900, 11777},
        {"ussr", "R95_Object_907", "Объект 907", "Object 907", 2000, 58369},
        {"ussr", "R87_T62A", "Т-62А", "T-62A", 1950, 3329},
        {"ussr", "R110_Object_260", "Объект 260", "Object 260", 2200, 53505},
        {"ussr", "R149_Object_268_4", "Объект 268 Вариант 4", "Object 268 Version 4", 2000, 62209},
        {"germany", "G89_Leopard1", "Leopard 1", "Leopard 1", 1800, 16961},
        {"germany", "G42_Maus", "Maus", "Maus", 3000, 9473},
        {"germany", "G56_E-100", "E 100", "E 100", 2700, 12049},
        {"germany", "G72_JagdPz_E100", "Jagdpanzer E 100", "Jagdpanzer E 100", 2200, 13569},
        {"usa", "A69_T110E5", "T110E5", "T110E5", 2200, 10785},
        {"usa", "A83_T110E4", "T110E4", "T110E4", 2000, 16673},
        {"usa", "A63_M46_Patton", "M46 Patton", "M46 Patton", 1950, 9505},
        {"france", "F18_Bat_Chatillon25t", "Bat.-Châtillon 25 t", "Bat.-Châtillon 25 t", 1400, 4161},
        {"france", "F10_AMX_50B", "AMX 50 B", "AMX 50 B", 2100, 6721},
        {"uk", "GB91_Super_Conqueror", "Super Conqueror", "Super Conqueror", 2400, 62545},
        {"uk", "GB83_FV4005", "FV4005 Stage II", "FV4005 Stage II", 1850, 13889},
        {"china", "Ch22_113", "113", "113", 2150, 8497},
        {"china", "Ch41_WZ_111_5A", "WZ-111 мод. 5A", "WZ-111 model 5A", 2250, 19729},
        {"sweden", "S16_Kranvagn", "Kranvagn", "Kranvagn", 2300, 10817},
        {"poland", "Pl21_CS_63", "CS-63", "CS-63", 1900, 5441},
        {"czech", "Cz04_T50_51", "TVP T 50/51", "TVP T 50/51", 1800, 1297},
        {"japan", "J16_ST_B1", "STB-1", "STB-1", 1850, 3393},
        // Mir Tankov's own nation, after the tanks both games share.
        {"intunion", "Iu10_Strela_M", "Стрела-М", "Strela-M", 2050, 65041},
        {"intunion", "Iu08_Kirasir", "Кирасир", "Kirasir", 1500, 64785},
    };
    return tanks;
}

// The wrapping makes this a comparison of text; == on the bare const char* values would compare
// addresses.
bool MirTankovOnly(const DemoTank& tank) { return QLatin1String(tank.nation) == QLatin1String("intunion"); }

int SharedTankCount() {
    // With the present table 23 of the 25 rows count, so indices 0 to 22 are shared tanks and 23
    // and 24 are intunion.
    int count = 0;
    for (const DemoTank& tank : DemoTanks())
        if (!MirTankovOnly(tank)) ++count;
    return count;
}

QString VehicleType(const DemoTank& tank) {
    // The first row, for example, gives "ussr:R45_IS-7".
    return QString::fromUtf8(tank.nation) + QLatin1Char(':') + QString::fromUtf8(tank.tag);
}

}  // namespace vantrel::demo
