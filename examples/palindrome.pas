{ Is a word a palindrome, the same read backwards? Build the word
  backwards, one letter at a time from its last, and compare.
  s[i] is the i-th letter of s, length(s) the number of letters,
  and + joins two strings. }
program palindrome;
var
  s, backwards: string;
  i: integer;
begin
  s := 'radar';
  backwards := '';                  { the empty string }
  for i := length(s) downto 1 do
    backwards := backwards + s[i];
  writeln(s, ' backwards is ', backwards);
  if backwards = s then
    writeln('A palindrome')
  else
    writeln('Not a palindrome');
end.
