// Level 10: her room in the morning. The letter remembers each of the nine days, one sentence
// each, whichever way it went, and ends as the chapter did: a goodbye, a question, or a P.S.
// Its lines are written on the paper one after another, as he reads.
var IsChapter1_Success = false
var IsMovie_Success = false
var IsResturant_Success = false
var IsHoldHand_Success = false
var IsCommon_Success = false
var IsArgue_Success = false
var IsListen_Success = false
var IsBalance_Success = false
var IsGE = false
var IsPE = false

== Start
call LocalazationHandle
music chapter1/letter 1s
fade in 1.5s
[table] narrator: 早上，她的房间。桌上有一封信，猫正坐在上面。 | Morning, her room. There's a letter on the table, and the cat is sitting on it.
hide Room/CatOnLetter 0.8s
[lift] narrator: 他把猫轻轻抱开。信封上写着他的名字。 | He lifts the cat off gently. His name is on the envelope.
call SetFlowChartData
if not IsGE and not IsPE
  music chapter1/letter-alone 1s
end
sound fx/level10_letter
show Letter
wait 1.5s
if IsChapter1_Success
  show Letter/Paper/Scarf
else
  show Letter/Paper/ScarfNot
end
wait 3s
if IsMovie_Success
  show Letter/Paper/Film
else
  show Letter/Paper/FilmNot
end
wait 3s
if IsResturant_Success
  show Letter/Paper/Food
else
  show Letter/Paper/FoodNot
end
wait 3s
if IsHoldHand_Success
  show Letter/Paper/Hands
else
  show Letter/Paper/HandsNot
end
wait 3s
if IsCommon_Success
  show Letter/Paper/Clouds
else
  show Letter/Paper/CloudsNot
end
wait 3s
if IsArgue_Success
  show Letter/Paper/Silence
else
  show Letter/Paper/SilenceNot
end
wait 3s
if IsListen_Success
  show Letter/Paper/Listening
else
  show Letter/Paper/ListeningNot
end
wait 3s
if IsBalance_Success
  show Letter/Paper/Pieces
else
  show Letter/Paper/PiecesNot
end
wait 3s
if IsGE
  show Letter/Paper/Noticed
  wait 3s
  show Letter/Paper/Hill
else if IsPE
  show Letter/Paper/NoticedAll
  wait 3s
  show Letter/Paper/Hill
  wait 3s
  show Letter/Paper/Ps
else
  show Letter/Paper/Thanks
  wait 3s
  show Letter/Paper/Book
end
wait 1.5s
show Letter/Paper/Signed
wait 8s
fade out 2s
call NextLevel
