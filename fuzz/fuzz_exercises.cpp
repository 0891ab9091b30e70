// The players' exercise readers: any exercise file read, with its screens in their
// order (their checks run when a player starts the file: fuzz_players).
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
#define SUITE_PLAYER_READ(Class, Exercise, program, variable) Exercise::read(file, random);
    SUITE_PLAYERS(SUITE_PLAYER_READ)
#undef SUITE_PLAYER_READ
    return 0;
}
