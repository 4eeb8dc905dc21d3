#pragma once
#include "enemies/BrawlerBoss.hpp"

/// The first brawler boss: the brawler frame as it stands.
class Enemy56 final : public BrawlerBoss {};
