// The five players' exercise readers: any exercise file, read, refused or not, with
// its screens in their order.
#include "exercisefile.h"
#include "linkingexercise.h"
#include "pointingexercise.h"
#include "randomsource.h"
#include "sequenceexercise.h"
#include "sortingexercise.h"
#include "tableexercise.h"
#include "textfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const ExerciseFile file(TextFile::decode(
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size))));
    RandomSource random;
    random.setFixedSeed(1);
    LinkingExercise::read(file, random).refusal();
    SortingExercise::read(file, random).refusal();
    PointingExercise::read(file, random);
    SequenceExercise::read(file, random).refusal();
    TableExercise::read(file, random).refusal();
    return 0;
}
