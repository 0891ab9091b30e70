// The players' exercise readers: any exercise file, read, refused or not, with
// its screens in their order.
#include "exercisefile.h"
#include "randomsource.h"
#include "suiteexercises.h"
#include "textfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const ExerciseFile file(TextFile::decode(
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size))));
    RandomSource random;
    random.setFixedSeed(1);
#define SUITE_PLAYER_READ(Class, Exercise, program, variable)                                      \
    Exercise::read(file, random).refusal();
    SUITE_PLAYERS(SUITE_PLAYER_READ)
#undef SUITE_PLAYER_READ
    return 0;
}
