{ Field widths as Free Pascal writes them: negative and narrow ones leave the value as it is,
  wide ones pad it, past 65,536 too, for integers, booleans, characters and strings. }
program field_widths;
var w, n: integer; b: boolean; c: char; s: string;
begin
  n := -42; b := false; c := 'q'; s := 'text';
  w := -3;
  writeln('[', n:w, b:w, c:w, s:w, 'lit':w, ']');
  w := 0;
  writeln('[', n:w, b:w, c:w, s:w, ']');
  w := 2;
  writeln('[', n:w, b:w, c:w, s:w, ']');
  w := 7;
  writeln('[', n:w, b:w, c:w, s:w, ']');
  writeln('[', n:-2147483647 - 1, ']');
  w := 70000;
  writeln(n:w);
  writeln(b:w, c:w);
  writeln(s:w + 1, '!':w * 2)
end.
