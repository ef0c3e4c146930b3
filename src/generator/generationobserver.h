#pragma once
// Lets a caller follow a grid's drawing: where rows start again and which squares give up.
// GenerateSolution calls it only on those events, never per draw.

class GenerationObserver {
public:
    virtual ~GenerationObserver() = default;

    // Row 1..9 is about to be filled from its first square. rowTries: the attempt of this
    // row since it was last entered afresh (1..RowTryLimit-1); 0 for row 1, which has no count.
    virtual void rowEntered(int /*row*/, int /*rowTries*/) {}

    // Square 10..81 gave up after SquareTryLimit - 1 draws.
    virtual void squareEscaped(int /*square*/) {}

    // Row 2..9 reached RowTryLimit attempts.
    virtual void rowEscaped(int /*row*/) {}
};
