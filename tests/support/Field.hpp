#pragma once

class GameHarness;

/// The area's waves stopped and every pooled object back: only what a test puts is in play.
void EmptyField(GameHarness& h);
/// EmptyField, and the registry's rows cleared with it.
void EmptyFieldAndRegistry(GameHarness& h);
/// The main scene out of the title demo into play on an empty field, the registry cleared.
void PlayOnAnEmptyField(GameHarness& h);
