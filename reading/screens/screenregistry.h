#pragma once

class ScreenTable;

// Puts every exercise screen of this version into the table, under its codes.
void registerExerciseScreens(ScreenTable &table);
