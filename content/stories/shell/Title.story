// The title: the theme plays; leaving for a scene fades out first.

== Start
call LocalazationHandle
music theme/title 1s
fade in 1s

== StoryStart
fade out 0.8s
call LoadScene

== UpdateLanguage
call LocalazationHandle
