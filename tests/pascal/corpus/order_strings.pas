{ Strings joined, compared, copied and searched with functions that change them: the order of the operands, and a string variable read when the operation runs. }
var i: integer; s: string; c: char;
function h: char; begin i := i + 1; Result := chr(64 + i); end;
function hs: integer; begin i := i + 1; s := 'changed'; c := 'Z'; Result := i; end;
begin
  i := 0; writeln(h + h);
  i := 0; writeln(h + h + h);
  i := 0; writeln('x' + h + h);
  i := 0; writeln(h + 'x' + h);
  i := 0; writeln((h + h) + (h + h));
  i := 0; s := 'ab'; writeln(s + h);
  i := 0; s := 'ab'; writeln(h + s + h);
  i := 0; s := 'abc'; writeln(s[hs] + s);
  i := 0; s := 'abc'; writeln(s + s[hs]);
  i := 0; s := 'abcdefgh'; writeln(copy(s, hs, hs), ' ', copy(s, 2, hs), ' ', copy(s, hs, 2));
  i := 0; s := 'abcdefgh'; writeln(pos(h, 'xABx'), ' ', pos('B', s + h));
  i := 0; s := 'abc'; c := 'a'; writeln(c + s[hs], c);
  i := 0; s := 'abc'; writeln(s = s[hs] + 'hanged', ' ', s < h);
  i := 0; s := 'abc'; writeln(length(s) + hs, ' ', hs + length(s));
end.
