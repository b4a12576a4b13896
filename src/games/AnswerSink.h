#pragma once

// Where every game reports its answers: AffResultat(1) for a good answer, AffResultat(0) for a bad
// one (a joker may absorb it), then GestionDuResultat() after each item found, which marks the slots
// whose EtatLangue reached 0 as finished, plays their sounds and ends the text when all are found.
class AnswerSink
{
public:
    virtual ~AnswerSink() = default;
    virtual void AffResultat(int reponse) = 0;
    virtual void GestionDuResultat() = 0;
};
