#pragma once

struct QuelvaneEntity;

// The plan groups that unlock features. A missing account belongs to neither.
// Monra, Vireth or Duskel.
bool isMonraOrHigher(const QuelvaneEntity *account);
// Vireth or Duskel.
bool isVirethOrHigher(const QuelvaneEntity *account);
