{ Strings as value, var and const parameters and as function results. }
program string_params;
var name, t: string;
    n: integer;

function reversed(s: string): string;
var i: integer;
begin
  reversed := '';
  for i := length(s) downto 1 do
    reversed := reversed + s[i];
end;

function isPalindrome(const s: string): boolean;
begin
  isPalindrome := s = reversed(s);
end;

procedure shout(var s: string);
var i: integer;
begin
  for i := 1 to length(s) do
    s[i] := upcase(s[i]);
  s := s + '!';
end;

procedure spoil(s: string);
begin
  s := 'spoiled';
  writeln('inside: ', s);
end;

function repeated(c: char; k: integer): string;
begin
  if k = 0 then
    repeated := ''
  else
    repeated := c + repeated(c, k - 1);
end;

function count(const s: string; c: char): integer;
var i: integer;
begin
  count := 0;
  for i := 1 to length(s) do
    if s[i] = c then
      count := count + 1;
end;

begin
  name := 'Pascal';
  writeln(reversed(name));
  writeln(isPalindrome('level'), ' ', isPalindrome(name));
  spoil(name);
  writeln('outside: ', name);
  shout(name);
  writeln(name);
  writeln(repeated('*', 5), repeated('-', 0), '|');
  t := reversed(reversed('abc') + 'x');
  writeln(t, ' ', length(t));
  n := count('banana', 'a');
  writeln(n, ' ', count(reversed('mississippi'), 's'));
  writeln(reversed(repeated('b', 3) + 'a'));
end.
