#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class RandomSource;

// The shared word routines of the exercise screens: lesson files, counts, random
// orders and the folding, stripping and hiding of marked-up words.

// Every line of the file, empty ones included; empty when the file cannot be read.
QStringList ChargeLignes(const QString &path);
// Occurrences of the pattern in the text, overlapping ones included.
int CompteOccurrences(const QString &text, const QString &pattern);
// A random order of 0..n, never the natural order; n = 0 has no other order.
QList<int> PermutationAleatoire(int n, RandomSource &random);
// Lower case with the French accents folded ("Éléphant" -> "elephant").
QString SansAccents(const QString &text);
// Without ".", "[", "]", "{", "}" and spaces.
QString RetireBalises(const QString &text);
// Without braces, every character but a space replaced by "_".
QString MasqueLettres(const QString &text);
