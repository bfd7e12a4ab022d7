#include <gtest/gtest.h>

#include <ostream>

#include "Brettbau.h"

namespace qw {
namespace {

struct AusgangFall {
  const char* name;
  const char* brett;  // row 5 first
  Ausgang erwartet;
};

// Test names show the case name rather than the bytes of the struct.
void PrintTo(const AusgangFall& fall, std::ostream* os) {
  *os << fall.name;
}

class SpielausgangTest : public ::testing::TestWithParam<AusgangFall> {};

TEST_P(SpielausgangTest, JudgesThePosition) {
  EXPECT_EQ(test::BrettAus(GetParam().brett).Spielausgang(), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SpielausgangTest,
    ::testing::Values(
        AusgangFall{"leer", "0000000/0000000/0000000/0000000/0000000/0000000", Ausgang::SpielLaeuft},
        AusgangFall{"waagrecht_links", "0000000/0000000/0000000/0000000/0000000/1111000",
                    Ausgang::RotGewinnt},
        AusgangFall{"waagrecht_rechts", "0000000/0000000/0000000/0000000/0000000/0001111",
                    Ausgang::RotGewinnt},
        AusgangFall{"waagrecht_oben", "2222000/1111000/2222000/1211000/2122000/1211000",
                    Ausgang::GelbGewinnt},
        AusgangFall{"senkrecht_rechts_oben", "0000002/0000002/0000002/0000002/0000001/0000001",
                    Ausgang::GelbGewinnt},
        AusgangFall{"senkrecht_links_unten", "0000000/0000000/1000000/1000000/1000000/1000000",
                    Ausgang::RotGewinnt},
        AusgangFall{"steigend_links", "0000000/0000000/0001000/0010000/0100000/1000000", Ausgang::RotGewinnt},
        AusgangFall{"steigend_ab_spalte_3", "0000000/0000000/0000001/0000010/0000100/0001000",
                    Ausgang::RotGewinnt},
        AusgangFall{"steigend_rechts_oben", "0000002/0000020/0000200/0002000/0000000/0000000",
                    Ausgang::GelbGewinnt},
        AusgangFall{"fallend", "0000000/0000000/0002000/0000200/0000020/0000002", Ausgang::GelbGewinnt},
        AusgangFall{"fallend_links_oben", "2000000/0200000/0020000/0002000/0000000/0000000",
                    Ausgang::GelbGewinnt},
        // Three in a line closed by the other colour.
        AusgangFall{"drei_und_fremd", "0000000/0000000/0000000/0000000/0000000/1112000",
                    Ausgang::SpielLaeuft},
        AusgangFall{"voll_ohne_linie", "1122112/1122112/2211221/1122112/2211221/2211221", Ausgang::Remis},
        AusgangFall{"voll_mit_linie", "1122112/1122112/2211221/1122112/2211221/2211111", Ausgang::RotGewinnt},
        // Top row full but a gap lower down: counted as full all the same.
        AusgangFall{"oben_voll_mit_luecke", "1122112/1122112/2211221/1122112/2211221/0211221",
                    Ausgang::Remis},
        // Both colours have a line: horizontal comes before vertical...
        AusgangFall{"waagrecht_vor_senkrecht", "0000000/0000000/1000000/1000000/1000000/1222200",
                    Ausgang::GelbGewinnt},
        // ...vertical before diagonal...
        AusgangFall{"senkrecht_vor_diagonal", "0000000/0000000/0001001/0010001/0100001/1222221",
                    Ausgang::GelbGewinnt},
        // ...the lower column first within a direction (yellow's line is in column 0)...
        AusgangFall{"niedrigere_spalte_zuerst", "2000000/2000000/2100000/2100000/1100000/1100000",
                    Ausgang::GelbGewinnt},
        // ...and at the same start the rising diagonal before the falling one.
        AusgangFall{"steigend_vor_fallend", "0000000/0000000/2001000/0210000/0120000/1002000",
                    Ausgang::RotGewinnt}),
    [](const auto& fall) { return fall.param.name; });

}  // namespace
}  // namespace qw
