// Chapter 3, the song. Nobody speaks here: the controller brings the lines, the pictures, the
// poem and the end text on their cues. The story only uncovers the screen, and covers it again
// for a player who holds the screen to leave early.

== Start
call LocalazationHandle
fade in 0.3s

== FadeBlack
fade out 2s
