{ refused: 5:1 -- a program with several constructs not traced: every one is listed (trace-dump
  prints a line each, by place), the first is the refusal.
  listed: 5:1 10:14 11:13 16:13 17:4 19:10 22:20 }
program refused_several;
type
  TMark = record
    name: string;
    mark: integer;
  end;
var average: real;
    vowels: set of char;
    m: TMark;
    c: char;
begin
  average := 0;
  vowels := ['a', 'e', 'i', 'o', 'u'];
  m.mark := 5;
  for c := 'a' to 'z' do
    if c in vowels then
      write(c);
  writeln;
  writeln(average:0:2, ' ', m.mark / 2);
end.
